select "quoted
ident", [br
acket], `back` from t
where a = :p and b = @v and c = ?
