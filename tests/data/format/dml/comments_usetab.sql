insert into t (a -- first
, b /* b */, c) values (1 -- one
, 2, 3)
update t set a = 1 -- set a
, b /* b */= 2 where c = 3 -- c
and d = 4
delete from t where a = 1 -- a
or b /* b */= 2
