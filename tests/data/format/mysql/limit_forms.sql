select a from t limit 10;
select a from t order by a limit 5, 10;
select a from t where b > 1 limit 10 offset 20;
select a from t1 where a in (select b from t2 order by b limit 3);
select a from t1 union all select b from t2 union select c from t3 order by 1 limit 2;
select a from t where b = 1 order by a limit 1 for update;
select a from t for update of t nowait;
