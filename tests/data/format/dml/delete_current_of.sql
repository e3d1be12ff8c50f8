delete from t where current of c
