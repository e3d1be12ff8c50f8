select e.ename, d.dname from emp e, dept d where e.deptno = d.deptno(+) and e.sal > 1000 or e.comm is not null start with e.mgr is null connect by prior e.empno = e.mgr order by e.ename;
update emp set sal = sal * 1.1, comm = 0 where deptno = 10 and job = 'CLERK' returning sal into :s;
delete from emp where deptno = 10 and job = 'CLERK';
merge into t x using u y on (x.id = y.id) when matched then update set x.a = y.a, x.b = y.b when not matched then insert (x.id, x.a) values (y.id, y.a);
create table t1 (id number(10), long_name varchar2(30), d date);
