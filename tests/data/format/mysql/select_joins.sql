select u.id, u.name, count(o.id) as order_count, sum(o.total) total
from users u
left outer join orders o on o.user_id = u.id
inner join items i using (order_id, shop_id)
where u.active = 1 and (o.status = 'paid' or o.status = 'shipped')
group by u.id, u.name
having count(o.id) > 2
order by order_count desc, u.name;
select a.x, b.y from a cross join b natural join c;
select a.x from a join b on a.id = b.id join c on c.id = b.id;
select p.name from (products p left join stock s on s.pid = p.id) right join shops h on h.id = s.shop;
select * from (select a, b from t where c = 1) as d, e where d.a = e.a;
