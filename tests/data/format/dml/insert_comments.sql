insert /* c1 */ into t (a, -- c2
 b) values (1, 2) -- c3
