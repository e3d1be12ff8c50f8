select deptno from dept union select deptno from emp;
select deptno from dept union all select deptno from emp minus select deptno from bonus intersect select 10 from dual;
(select deptno from dept union all select deptno from emp) order by 1;
