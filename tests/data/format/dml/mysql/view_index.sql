create or replace view v (a, b) as select a, b from t with check option;
create unique index ix on t (a desc, b);
