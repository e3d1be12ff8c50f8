select a from t;
foo bar baz;
)))) ((( ;
select from where;
insert into t values (1, 'x');
