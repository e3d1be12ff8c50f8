-- report of the week
select /* cols */ e.ename, -- name
       d.dname /* dept */
from emp e, dept d -- two tables
where e.deptno = d.deptno (+) -- outer
start with e.mgr is null connect by /* root */ prior e.empno = e.mgr;
merge /* m */ into t x using u y on (x.id = y.id) -- key
when matched then update set x.a = y.a -- upd
when not matched then insert (x.id) values (y.id);
create table c1 (a number /* first */, b date -- second
, constraint pk_c1 primary key (a)) -- after
tablespace users;
alter table c1 add (c number) -- new column
  drop column b;
drop view /* old */ v1;
drop index ix1 -- gone
;
insert into c1 (a) values (1) returning a /* ret */ into :x;
select decode(a, /* one */ 1, 'x', 'y') from c1 order by a /* ord */ desc;
