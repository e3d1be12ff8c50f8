insert into orders (id, user_id, total) values (1, 42, 9.99);
insert into archive (id, total) select id, total from orders where created < '2020-01-01';
update orders set total = total * 1.1, status = 'repriced' where status = 'new' and total < 100;
update orders o, users u set o.status = 'vip', u.level = u.level + 1 where o.user_id = u.id;
update orders o join users u on u.id = o.user_id set o.status = 'vip' where u.level > 3;
delete from orders where status = 'cancelled';
delete orders where id = 7;
