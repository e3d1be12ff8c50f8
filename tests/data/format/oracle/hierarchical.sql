select employee_id, last_name, level from employees start with manager_id is null connect by prior employee_id = manager_id order by last_name;
select lpad(' ', 2 * (level - 1)) || ename tree from emp where sal > 0 connect by prior empno = mgr and level <= 3 start with mgr is null;
