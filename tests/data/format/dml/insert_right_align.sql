insert into t (a) values (1)
insert t default values
