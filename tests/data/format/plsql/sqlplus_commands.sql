prompt creating things
set serveroutput on
spool out.log
begin dbms_output.put_line('x'); end;
/
spool off
show errors
exec dbms_output.put_line('y')
