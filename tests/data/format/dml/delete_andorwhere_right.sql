delete from t where a = 1 and b = 2
delete t where a = 1 and b = 2
