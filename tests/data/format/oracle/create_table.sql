create table dept (deptno number(2) constraint pk_dept primary key, dname varchar2(14) not null, loc varchar2(13) default 'NY', constraint uk_dname unique (dname)) tablespace users pctfree 10 storage (initial 64k next 64k);
create table emp (empno number(4) not null, ename varchar2(10), sal number(7,2) check (sal > 0), deptno number(2) references dept (deptno) on delete cascade, constraint pk_emp primary key (empno), constraint fk_dept foreign key (deptno) references dept (deptno)) nologging;
create global temporary table tmp_x (id number, note varchar2(100)) on commit preserve rows;
create table emp_copy as select * from emp where 1 = 0;
