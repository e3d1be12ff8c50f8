create table if not exists `orders` (
  `id` int(11) unsigned not null auto_increment,
  `user_id` int not null,
  `total` decimal(10,2) unsigned zerofill,
  `status` enum('new', 'paid', 'shipped') not null,
  `note` text,
  `code` char(4) ascii,
  `created` datetime not null,
  primary key (`id`),
  key `idx_user` (`user_id`),
  index (`status`, `created`),
  constraint `fk_user` foreign key (`user_id`) references `users` (`id`) on delete cascade on update set null
) engine=InnoDB auto_increment=100 default charset=utf8 comment='orders table';
create temporary table if not exists tmp_totals (user_id bigint, total double(12,2)) engine = memory;
create table copy_a like orders;
create table copy_b (like orders);
create table summary engine=MyISAM as select user_id, sum(total) as total from orders group by user_id;
