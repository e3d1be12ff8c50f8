create sequence emp_seq start with 1 increment by 1 nocache;
Commit;
rollback work;
savepoint before_load;
rollback to savepoint before_load;
alter session set nls_date_format = 'YYYY-MM-DD';
create table person_tab of person_t;
