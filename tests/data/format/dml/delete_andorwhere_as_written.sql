delete from t where
  a.b is of --k
      (int) and c = 1
