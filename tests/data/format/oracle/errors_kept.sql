select ename from emp order siblings by ename;
select a from t;
with x as (select 1 a from dual) select a from x;
lock table emp in exclusive mode;
create index ix on t (a) tablespace idx;
merge into t using u on (t.id = u.id) when matched then update set t.a = u.a when not matched then insert (id) values (u.id);
delete from t where a = 1;
