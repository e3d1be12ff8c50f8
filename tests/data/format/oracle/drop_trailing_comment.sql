drop index ix1; -- after the index
drop view v1 -- gone
; -- after the view
select 1 from dual;
