insert into t (a, b) values (1 one, 2 as two)
