create table t2 as select a from t;
