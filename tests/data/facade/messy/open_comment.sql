/* open comment
select 1
