define dept = 10
select ename from emp where deptno = &dept and mgr = :mgr_id and ename = '&&name';
update emp set sal = :new_sal where empno = &&empno;
