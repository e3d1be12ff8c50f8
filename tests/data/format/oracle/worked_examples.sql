merge into t1 a using t2 b on (a.id = b.id) when matched then update set a.x = b.x
when not matched then insert (id, x) values (b.id, b.x);
create table t (id int, created date);
alter table t add (a number) modify (b number);
create view v as select a from t;
create unique index ix on t (a desc, b);
