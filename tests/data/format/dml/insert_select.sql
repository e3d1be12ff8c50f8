insert into t (a) select a from u where b = 1
