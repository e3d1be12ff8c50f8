select u.id, u.name, count(*) as n from users u inner join orders o on o.user_id = u.id where u.active = 1 and o.total > 10 or u.vip = 1 group by u.id, u.name order by n desc limit 3, 5;
update users set name = 'x', active = 0 where id = 3 and active = 1;
delete from users where id = 4 or id = 5;
insert into audit (msg, at_time) select msg, now() from queue where done = 0;
