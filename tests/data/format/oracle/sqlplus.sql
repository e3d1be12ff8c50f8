whenever sqlerror exit failure
set serveroutput on
spool out.log
prompt Loading employees
@setup.sql
select * from emp;
/
column ename format a20
select ename from emp
/
exec dbms_output.put_line('done');
spool off
exit
