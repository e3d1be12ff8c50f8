delete t from t join u on t.a = u.a where u.b = 1 or u.c = 2
