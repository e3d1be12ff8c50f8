alter table emp add (bonus number(7,2), constraint ck_bonus check (bonus >= 0), hired date, constraint uk_hired unique (hired), grade number);
alter table emp modify (constraint nn_grade check (grade is not null), grade number(2));
create table emp2 (empno number(4), constraint pk_emp2 primary key (empno), deptno number(2), constraint fk_emp2 foreign key (deptno) references dept (deptno), ename varchar2(10)) nologging;
