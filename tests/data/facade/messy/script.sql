begin
  null;
end;
/
set echo on
prompt it's here
select 1 from dual;
.
