select ename from emp where deptno = 10 for update of sal, comm nowait;
select ename from emp for update wait 5;
select ename from emp e order by ename for update;
