delete t from t /*a*/ join u --b
 on t.a /*c*/ = u.a where u.b = 1
