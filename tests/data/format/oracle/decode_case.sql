select ename, decode(deptno, 10, 'ACCOUNTING', 20, 'RESEARCH', 'OTHER') dname, decode(job, 'CLERK', 1, 'MANAGER', 2) rank from emp;
select ename, case when sal > 3000 then 'high' when sal > 1000 then 'mid' else 'low' end grade, case deptno when 10 then 'A' else 'B' end from emp;
