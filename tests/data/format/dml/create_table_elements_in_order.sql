create table orders (id int not null, constraint pk_orders primary key (id), customer_id int, -- who ordered
 constraint fk_customer foreign key (customer_id) references customers (id), created datetime, unique (customer_id, created), note varchar(200))
declare @t table (a int, primary key (a), longer_name int)
