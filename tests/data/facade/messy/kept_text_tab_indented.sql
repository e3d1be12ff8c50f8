	create view v as select a from t with check option 	
	alter view v (x) as select a from t with check option 	
	create view w as select a from t x with check option 	
	delete t from t join u on t.a = u.a 	
	where u.b = 1 	
	select a from t 	
