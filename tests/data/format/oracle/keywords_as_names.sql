select name, type, value from v$parameter p where p.name like 'nls%';
select emp_seq.nextval, t.user, "select" from "from" t;
insert into emp (empno, level_no) values (emp_seq.nextval, 1);
