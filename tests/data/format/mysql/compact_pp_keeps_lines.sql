ALTER IGNORE TABLE orders ADD UNIQUE uq_code(code),
                          ADD FOREIGN KEY( user_id) references users (id) on delete set null
;
