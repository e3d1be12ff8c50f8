DROP INDEX i /*c*/

DROP VIEW v -- c


alter view v (x) as select a from t with check option -- c

select a from t
