select `id`, `first name`, `odd``name`, u.`e-mail` as `mail address`
from `shop db`.`user table` u
where `id` > 10 and u.`e-mail` like '%@example.com';
update `user table` set `first name` = 'Ann' where `id` = 1;
