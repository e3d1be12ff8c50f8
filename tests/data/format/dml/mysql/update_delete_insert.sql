update t set a = 1, b = 2 where c = 3;
delete from t where a = 1;
insert into t (a, b) values (1, 2);
