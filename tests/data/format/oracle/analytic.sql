select deptno, ename, rank() over (partition by deptno order by sal desc) rnk, sum(sal) over (partition by deptno) total, count(*) over () cnt from emp;
select * from (select ename, row_number() over (order by sal desc, ename) rn from emp) where rn <= 5;
