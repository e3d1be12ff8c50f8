select a from t
select 'x
y' from u
update v set c = 1
