create view v as select a from t with check option
alter view v (x) as select a from t with check option
create view w as select a from t x with check option
select a from t with (nolock)
