create or replace force view emp_v (id, ename) as select empno, ename from emp with read only;
create view v2 as select * from emp where deptno = 10 with check option constraint v2_ck;
create unique index emp_ix on emp (ename desc, deptno);
create bitmap index emp_bix on emp (deptno);
