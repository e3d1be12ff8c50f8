-- clauses inside and outside the parentheses around a query keep their sides
(select a from t order by a) limit 3;
((select a from t limit 1) order by a) for update;
(select a from t limit 1 for update) order by a;
(select a from t union select b from u order by 1) limit 3;
select * from ((select a from t order by a) limit 3) x
where x.a in ((select b from u order by b desc) limit 1);
