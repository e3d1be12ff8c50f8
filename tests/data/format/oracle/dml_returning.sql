insert into emp (empno, ename, sal) values (7999, 'SMITH', 800) returning empno into :new_id;
insert into emp_hist select * from emp where deptno = 10;
update emp set sal = sal * 1.1, comm = null where deptno = :dept returning sal, comm into :new_sal, :new_comm;
delete from emp where empno = 7999 returning ename bulk collect into :old_names;
delete emp e where e.sal < (select avg(sal) from emp where deptno = e.deptno);
