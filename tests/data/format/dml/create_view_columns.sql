create view v (a, b) as select a, b from t
