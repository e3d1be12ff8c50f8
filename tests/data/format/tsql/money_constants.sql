select $12.50 as price, -$45.56, $.5, $12, $-23 from t where cost > $1000 and cost<=$99.99
update t set cost = cost * $2, fee=$-.5 where id = 1
insert into t (cost) values ($0.01)
declare @m money
set @m = $5.25
select case when @m>$5 then $1 else $0 end
