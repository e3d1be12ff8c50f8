select now(), concat(first_name, ' ', last_name) as full_name, ifnull(phone, 'n/a'), coalesce(a, b, 0),
       count(distinct city), count(*), max(salary), cast(price as char(10)), trim(both 'x' from code),
       trim(name), extract(year from created), upper(substring(name, 1, 3))
from people;
select case when score >= 90 then 'A' when score >= 80 then 'B' else 'C' end as grade from results;
select case status when 1 then 'on' else 'off' end from devices;
select a from t where b = @limit and @flag = 1;
