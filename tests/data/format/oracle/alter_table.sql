alter table emp add (bonus number(7,2), hired date) modify (ename varchar2(40)) drop column old_col cascade constraints;
alter table emp pctfree 20 nologging cache parallel 4;
alter table emp rename to employees;
alter table emp rename column ename to emp_name;
alter table emp set unused (a, b);
alter table emp add constraint fk_mgr foreign key (mgr) references emp (empno) on delete set null;
alter table emp drop primary key cascade keep index;
alter table emp drop constraint ck_sal cascade;
alter table emp enable novalidate unique (ename, job) exceptions into exc_tab disable all triggers;
