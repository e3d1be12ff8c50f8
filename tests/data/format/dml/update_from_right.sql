update t set a = 1, b = 2 from t join u on t.id = u.id where c = 3 and d = 4
