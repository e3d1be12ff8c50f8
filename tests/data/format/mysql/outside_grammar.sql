-- MySQL forms this grammar does not take stand as written, each with its error
select city, count(*) from users group by city with rollup;
select date_add(created, interval 1 day) from orders;
insert into t (a, b) values (1, 'x'), (2, 'y');
insert into t set a = 1, b = 2;
insert into t (a) values (1) on duplicate key update a = a + 1;
insert t values (3);
replace into t (a) values (1);
delete t1 from t1 join t2 on t1.id = t2.id;
select a from where b = 1;
select a, b from t where a = 1;
