-- clauses inside and outside the parentheses around a query keep their sides
((select a from dual) order by a) for update;
(select a from dual order by a) for update of a nowait;
((select a from t union select b from u) order by 1) for update;
select * from (((select a from t) order by a)) x
where x.a in ((select b from u) order by b);
